#include "settings/PrecisionLoad.h"
