#include "platform/qt/Dialogs.h"
