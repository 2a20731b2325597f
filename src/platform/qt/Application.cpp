#include "platform/qt/Application.h"
