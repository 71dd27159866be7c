// Entry point of ZQ-Player.
#include "plr/main/PlrMain.h"

int main(int argc, char** argv)
{
    return plrMain(argc, argv);
}
