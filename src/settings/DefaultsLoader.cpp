#include "settings/DefaultsLoader.h"
