#include "application.h"
#include "commandline.h"
#include "translations.h"

int main(int argc, char *argv[])
{
    // First, so that --help and a start that fails speak the user's language too.
    Translations translations;
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (const auto answer = answerCommandLine(arguments, translations))
        return tell(*answer);
    return runTolvane(argv[0], translations);
}
