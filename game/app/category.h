#pragma once
// The game's categories are the catalogue's.
#include "catalogue/category.h"
