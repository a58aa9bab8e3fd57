/*
 * Runs grovaneRun on the command line; its result is the exit status.
 */
#include "grovanestartup.h"

int main(int argc, char **argv)
{
    return grovaneRun(argc, argv);
}
