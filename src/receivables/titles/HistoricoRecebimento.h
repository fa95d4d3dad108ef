// The receipt history of a receivable title: the receipts of its five
// sources in one list, the liquidated totals by currency, the receipt
// currencies found, and the captions of the summary panel.
#pragma once

#include <QString>

namespace receber {

// `Q_Baixa` (parameter :sequencial): bank receipts, cheque receipts, invoice
// receipts, invoice receipts awaiting approval, and the title's own
// write-off when it has no receipt of the first three kinds; by date, then bank.
QString ConsultaHistoricoRecebimento();
// The titles of the keys bound as :CHAVES (a numeric array) whose history
// above has a row: a bank, cheque or invoice receipt, an invoice receipt
// awaiting approval, or the title's own write-off.
QString ConsultaTitulosComRecebimento();
// `Q_Resumo` (parameters :sequencial, :moeda_internacional1,
// :moeda_internacional2): one row of VALOR_LIQUIDO_N, _E1, _E2 and _DOLAR.
// Converted amounts round per row at the cent (the database's ROUND).
QString ConsultaResumoRecebimento();
// The currency query (parameter :sequencial): CONTA_MOEDA_INTERNACIONAL and
// the receipt currencies of the first two receipts in a currency other than
// the national one (MOEDA_INTERNACIONAL1, MOEDA_INTERNACIONAL2).
QString ConsultaMoedasRecebimento();

// What the summary panel shows, from the configuration's symbols.
struct MoedasConfiguradas {
    bool configuracao = true;          // a configuration row exists
    QString nacional, estrangeira1, estrangeira2;
    int contaMoedaInternacional = 0;
    QString internacional1, internacional2;   // symbols of the receipt currencies found
    QString cifraTitulo;               // the title's currency symbol
    bool tituloEmMoedaNacional = true;
};
struct LegendasMoeda {
    QString moedaNacional;             // "Moeda Nacional (R$) "
    QString moedaEstrangeira;          // the foreign panel's caption
    bool paineisEstrangeiros = false;  // rate and foreign panels beside the national one
    bool linha1 = false, linha2 = false;
    QString liquidado1, liquidado2;    // captions of the two foreign "Liquidado" lines
};
LegendasMoeda LegendasResumo(const MoedasConfiguradas &m);

} // namespace receber
