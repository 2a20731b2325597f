#include "platform/CodePage1251.h"
