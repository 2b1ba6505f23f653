#pragma once

namespace launcher {

// The launcher's and the front-ends' messages in the language of the person's locale, from the
// catalogues installed beside quintara or, run from the build tree, the build tree's.
void speakTheUsersLanguage();

}  // namespace launcher
