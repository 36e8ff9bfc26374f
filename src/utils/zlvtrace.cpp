/*
 * Defines the trace category, enabled by default from info level upwards.
 */
#include "zlvtrace.h"

Q_LOGGING_CATEGORY(zlvTrace, "zelvano.trace", QtInfoMsg)
