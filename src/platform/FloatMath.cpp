#include "platform/FloatMath.h"
