// Readable texts in the failure messages of the tests (the harness prints Qt texts).
#pragma once

#include "support/TestDb.h"
