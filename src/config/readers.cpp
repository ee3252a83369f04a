// The functions of every row, record and table class; see schema.h.

#define CFG_DEFINE_READERS
#include "config/all_tables.h"
