#include "calc/DropCalculation.h"
