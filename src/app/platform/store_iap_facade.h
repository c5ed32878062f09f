// Takes real money for goods, through the platform's store. Settling the receipt with the app server is the caller's.
// The way in is the handler, beside this header; the goods and listings that it takes are in app/model/.
#pragma once

#include "app/platform/store_iap_handler.h"
