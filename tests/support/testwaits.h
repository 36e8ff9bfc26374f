#ifndef TESTWAITS_H
#define TESTWAITS_H

namespace zlvtest {

// How long a test waits for something that must happen: a page to load, a
// call to come back, a job to end. The wait ends as soon as the event comes,
// so the bound costs nothing when the program works; it is generous because
// CI shares a machine whose every core may be busy.
constexpr int kEventWaitMs = 60000;

} // namespace zlvtest

#endif // TESTWAITS_H
