// Quorvant, the desktop program.
#include "shell/startup.h"

int main(int argc, char** argv)
{
    return quorvant::runQuorvant(argc, argv);
}
