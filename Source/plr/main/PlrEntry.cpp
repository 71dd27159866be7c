// Entry point of ZQ-Player.
#include "plr/Plr.h"

int main(int argc, char** argv)
{
    return plrMain(argc, argv);
}
