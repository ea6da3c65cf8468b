#include <cstdio>

// The windows are being built; until they land the game has nothing to show.
int main()
{
    std::puts("The Zarnow Forums Christmas Special: the rules are built and tested; "
              "the windows come next.");
    return 0;
}
