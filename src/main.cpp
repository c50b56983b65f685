#include "application.h"

int main(int, char *argv[])
{
    return runTolvane(argv[0]);
}
