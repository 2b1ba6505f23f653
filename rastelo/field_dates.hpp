#pragma once
#include <string>
#include <string_view>

namespace rastelo {

// The dates of the D fields: typed on a form as "DD-MM-YY" (any of the separators), held in
// memory as "DD-MM-YY", stored in the file as "YYYYMMDD".

// Day, month and year of two digits each with "/", "-" or "." between them.
bool checkDate(std::string_view text);

// A typed or held date as the file stores it. Two-digit years up to this year's are this
// century, the ones above the last.
std::string storedDate(std::string_view date, int thisYear);

// A stored date as held in memory: "19YYMMDD" becomes "DD-MM-YY"; eight blanks stay.
std::string dateFromFile(std::string_view stored);

}  // namespace rastelo
