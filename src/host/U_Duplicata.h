// The host's trade-bill form as the library's trade-bill prints use it: its
// queries, the amount-in-words component and strings, the printer file, the
// matrix-printer component and the special conditions asked once.
#pragma once

#include "frame/forms/Extenso.h"
#include "host/RDprint.h"
#include "platform/data/Data.h"

class TF_Duplicata {
public:
    data::TQuery Q_Duplicata;             // the trade-bill query
    TExtenso Extenso;                     // the amount in words
    QString ValorExtenso, Extenso1, Extenso2, Extenso3; // the amount in words and its lines
    QString SQLDuplicata;                 // the base SQL text of the trade-bill query
    data::TDataSet *Q_NotaSaida = nullptr; // the invoice (SEQUENCIAL_ROMANEIO) the host is on
    data::TQuery Q_VerificaRomaneio;      // :SEQUENCIAL_ROMANEIO gives the manifest's QUANTIDADE
    data::TQuery Q_DuplicataAlternativa;  // its SQL text replaces the base one for a manifest
    QString ArquivoImpressora;            // the printer file of the last print
    TRDprint RDprint;
    data::TQuery Q_Observacao;            // the title's remarks
    QString CondicoesEspeciais;
    bool CondicoesPerguntadas = false;
};

// The host's base trade-bill query of outgoing invoices (alias nf, its
// "nota_saida" the invoice number) ending in a WHERE clause, and the
// alternative one over the titles linked to the invoices.
QString SqlDuplicataNotaSaida();
QString SqlDuplicataRelacionamento();
