#pragma once

namespace menu {

struct CatalogueEntry;
struct Session;

enum class Requirement { Met, Memory, Graphics };

// The first need of the entry that the machine does not meet. When memory is short the graphics
// need is not looked at; graphics are judged by the colour set the run started in.
Requirement unmetRequirement(const CatalogueEntry& entry, int memoryKbytes, bool startMonochrome);

// Warns about an unmet need, if any: true to go on loading (RETURN, or nothing to warn about),
// false to go back to the selection screen (ESC).
bool acceptRequirements(Session& session, const CatalogueEntry& entry);

}  // namespace menu
