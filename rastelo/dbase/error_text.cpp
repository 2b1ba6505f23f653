/*
 * Gives the English text for a status code, whether it is a DOS error number passed through or one
 * of the kit's own codes from 102 up. A code without a case comes out as "Unknown error", so a new
 * constant in errors also needs a case here.
 */
#include <string>

#include "rastelo/dbase/dbase.hpp"

namespace rastelo::dbase {

std::string dbErrorText(int code) {
  switch (code) {
    case 0: return "No error";
    case 2: return "File not found";
    case 3: return "Path not found";
    case 4: return "Too many open files";
    case 5: return "Access denied";
    // The DOS number for a bad handle; the kit's own is 104, with the same text.
    case 6: return "Invalid file handle";
    case 19: return "Disk is write-protected";
    case 21: return "Drive not ready";
    case 29: return "Write fault";
    case 30: return "Read fault";
    case 31: return "General failure";
    case 80: return "File already exists";
    case 102: return "Error in file name";
    case 104: return "Invalid file handle";
    case 110: return "Error in field length";
    case 111: return "Erroneous field number or name";
    case 112: return "Erroneous field type";
    case 113: return "Erroneous record number or sector address";
    case 114: return "Erroneous record string length";
    case 115: return "File is not a valid DBF file";
    case 117: return "Erroneous value requested for mode";
    default: return "Unknown error";
  }
}

}  // namespace rastelo::dbase
