// The child and dependent care credit.
#pragma once

void ComputeChildCareCredit();
