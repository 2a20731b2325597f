#include "platform/qt/Colors.h"
