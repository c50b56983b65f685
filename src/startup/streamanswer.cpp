#include "commandline.h"

#include <cstdio>

// On the standard output and error, in the locale's encoding.
int tell(const CommandLineAnswer &answer)
{
    std::fputs(answer.standardOutput.toLocal8Bit().constData(), stdout);
    std::fputs(answer.standardError.toLocal8Bit().constData(), stderr);
    return answer.status;
}
