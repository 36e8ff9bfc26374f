#ifndef ZLVTRACE_H
#define ZLVTRACE_H

#include <QLoggingCategory>

// Lines written per item or per event (page calls, list tiles, slider moves,
// map JSON): useful while developing, but in normal use they would fill the
// size-capped log and push out the warnings a user's report needs. They are
// off unless the environment asks for them:
//   QT_LOGGING_RULES="zelvano.trace.debug=true"
Q_DECLARE_LOGGING_CATEGORY(zlvTrace)

#endif // ZLVTRACE_H
