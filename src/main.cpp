#include "application.h"
#include "commandline.h"
#include "translations.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    // First, so that --help and a start that fails speak the user's language too.
    Translations translations;
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (const auto answer = answerCommandLine(arguments, translations)) {
        std::fputs(answer->standardOutput.toLocal8Bit().constData(), stdout);
        std::fputs(answer->standardError.toLocal8Bit().constData(), stderr);
        return answer->status;
    }
    return runTolvane(argv[0], translations);
}
