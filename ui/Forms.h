#pragma once

class TPagrindineForm;
class TApieForma;
class TTeksturuForm;
class TNustatymaiForm;

// The four windows, each created once at start and reached from everywhere.
extern TPagrindineForm* PagrindineForm;
extern TApieForma* ApieForma;
extern TTeksturuForm* TeksturuForm;
extern TNustatymaiForm* NustatymaiForm;
