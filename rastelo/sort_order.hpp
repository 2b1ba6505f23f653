#pragma once
#include <cstdint>
#include <vector>

#include "rastelo/dbase/dbase.hpp"

namespace rastelo {

// Where each record of the open archive goes in ascending order of a field's character codes,
// records with equal keys in their old order: ranks[i] is the new place, from 0, of record i + 1.
// Only the keys are held, never the records. 0, or the kit's status.
int sortedRanks(dbase::Kit& kit, int handle, int recordLength, double recordCount, int keyField,
                std::vector<uint32_t>& ranks);

}  // namespace rastelo
