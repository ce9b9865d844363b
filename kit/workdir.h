// The working directory held by one batch program at a time.
#pragma once

namespace kit {

// Holds the working directory for the rest of the run: an exclusive lock on the
// directory itself (no file is made for it), taken before any input is read and
// let go only when the process ends, however it ends. A second batch program
// started in the same directory waits here until the first has ended, so that
// the two never mix their files: it then reads what the first left and writes
// all of its own. Where the directory cannot be opened for reading or its file
// system keeps no locks, the run goes on without holding it, as before.
void hold_working_directory();

}  // namespace kit
