#pragma once
#include <string>

#include "rastelo/session.hpp"

namespace rastelo {

// A step that works on another archive under the same handle variable (a society look-up, the
// athletes of a society, the cascade) keeps what the archive being worked on was: its index, file
// name, handle value and current record, and the search state. Put back when the step ends.
class SavedArchive {
 public:
  explicit SavedArchive(Session& s)
      : s_(s),
        id_(s.archives.current()),
        file_(s.archives.currentFile()),
        handle_(s.archives.handles.archive),
        record_(s.archives.currentRecord),
        search_(s.search) {}
  ~SavedArchive() {
    s_.archives.select(id_);
    s_.archives.setCurrentFile(file_);
    s_.archives.handles.archive = handle_;
    s_.archives.currentRecord = record_;
    s_.search = search_;
  }
  SavedArchive(const SavedArchive&) = delete;
  SavedArchive& operator=(const SavedArchive&) = delete;

  ArchiveId id() const { return id_; }

 private:
  Session& s_;
  ArchiveId id_;
  std::string file_;
  int handle_;
  double record_;
  SearchState search_;
};

}  // namespace rastelo
