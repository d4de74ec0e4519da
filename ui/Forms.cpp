/*
 * Defines the shared window pointers, all null until they are assigned.
 */
#include "ui/Forms.h"

TPagrindineForm* PagrindineForm = nullptr;
TApieForma* ApieForma = nullptr;
TTeksturuForm* TeksturuForm = nullptr;
TNustatymaiForm* NustatymaiForm = nullptr;
