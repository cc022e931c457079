#include "dialogues_factices.h"
