// The boot yardstick: a program that does nothing, linked to the same
// shared libraries as the game, so its start-up is the loader's share alone.
int main() { return 0; }
