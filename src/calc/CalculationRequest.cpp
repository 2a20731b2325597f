#include "calc/CalculationRequest.h"
