#include "platform/StringList.h"
