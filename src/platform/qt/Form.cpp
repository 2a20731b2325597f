#include "platform/qt/Form.h"
