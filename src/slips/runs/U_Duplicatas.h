// Trade bills of receivable titles for two customer firms, on the host's
// trade-bill form.
//
// Ovalstrand: the bills of the outgoing invoices in key 0 of
// VORNA.CLAUSULA_IN as a printer text of 36-line blocks in condensed print,
// written to a private temporary file, sent as it is to the workstation's
// matrix printer (its queue or device) and removed; the bills are marked
// printed only after the printer took the file.
//
// Lurivalda: the titles in key 2, one bill each on the form's matrix-printer
// component; a bill is marked printed once the setup was confirmed and the
// bill sent. The special conditions are asked on the form's first call.
//
// A bill printed moves SITUACAO_DUPLICATA from "G" to "I"; nothing is
// committed here when the host has a transaction open.
#pragma once

#include "host/U_Duplicata.h"

void ImpressaoDuplicataOvalstrand(TF_Duplicata &Form);
void ImpressaoDuplicataLurivalda(TF_Duplicata &Form);

// The digits of the text as a 14-digit CNPJ ("00.000.000/0000-00") or an
// 11-digit CPF ("000.000.000-00"); the text is replaced by the result. A
// text without digits raises the conversion error.
QString MascaraCNPJ(QString &Texto);
QString MascaraCPF(QString &Texto);

extern "C" {
void ex_impressao_duplicata_ovalstrand(TF_Duplicata **Form);
void ex_impressao_duplicata_lurivalda(TF_Duplicata **Form);
}
