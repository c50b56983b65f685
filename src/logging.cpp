/*
 * Defines the logging category that logging rules address as "tolvane".
 */
#include "logging.h"

Q_LOGGING_CATEGORY(lcTolvane, "tolvane")
