#include "app/StartProgram.h"

int main() { return vd::StartProgram(); }
