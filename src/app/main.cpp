/*
 * Builds the shell, runs it and returns its exit code.
 */
#include "application_shell.h"

int main(int argc, char** argv)
{
    varnholt::application_shell shell(argc, argv);
    return shell.run();
}
