#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace pc {

// Files of the host that a run writes besides the disk: dumps, pictures, the printer's bytes. A
// regular file (or a name not there yet) is never left half written: the bytes go into a temporary
// beside it, which then takes its name; a link to one keeps pointing at the new file. A character
// device or a FIFO (/dev/null, /dev/stdout, a pipe) is written as it is, never replaced. Anything
// else (a folder, a block device, a socket) is refused.
enum class HostWrite { Replace, Append };

// Whether a replaced file is waited for until the device has it: what a person keeps (a picture
// saved with a key) is; a dump that a run writes for a script is not, since running the script
// again makes it again. Either way no reader ever sees it half written.
enum class HostDurability { Device, Kernel };

// The file a symbolic link, or a chain of them, ends at (which may not exist); any other path as it is.
std::filesystem::path linkTarget(const std::filesystem::path& file);

// Every byte written to the open file, a write cut short by a signal taken up again; false on an error.
bool writeAll(int fd, std::string_view bytes);

// Empty when the bytes were written, else "cannot write FILE: why".
std::string writeHostFile(const std::filesystem::path& file, std::string_view bytes,
                          HostDurability durability = HostDurability::Device);
// The bytes added at the end of a regular file, in place; a device or a FIFO takes them as they come.
std::string appendHostFile(const std::filesystem::path& file, std::string_view bytes);
// Whether such a write can be made later, checked without creating or opening the file (a FIFO
// opened and closed would end its reader): empty, or the reason as writeHostFile gives it.
std::string hostFileProblem(const std::filesystem::path& file, HostWrite how);

}  // namespace pc
