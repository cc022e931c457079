#pragma once
// What a program of the suite settles before its first window: the files it
// creates in the shared program folder stay readable and writable by the
// other accounts of the school's group, and the runtime folder that Qt and
// the single-instance lock use exists even where the session set none.
namespace plateforme {

// Call first in main, before the application object is made.
void preparer_processus();

} // namespace plateforme
