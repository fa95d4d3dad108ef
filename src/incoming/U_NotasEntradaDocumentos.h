// What the incoming-invoice list opens for the invoice's electronic
// document: the change history, the correction letters, the NF-e events and
// the e-document manager (through the opener its subsystem registers; until
// one is registered a read-only view of the document stands in).
#pragma once

#include "frame/forms/C_Form.h"
#include "platform/ui/Ui.h"

#include <functional>

namespace notasentrada {

// A grid column over a field, with its title and width.
ui::TColumn *ColunaGrade(ui::TDBGrid *grid, const QString &campo, const QString &titulo, int largura = 90);

// Opens the e-document manager on one NF-e (its NF-e tab only); the calling
// screen's name goes along. Returns when the user closes it.
using GerenciadorNFe = std::function<void(ui::TComponent *owner, qint64 idNotaFiscal, const QString &telaChamadora)>;
bool RegistraGerenciadorNFe(GerenciadorNFe abre);
// The registered manager, else the read-only view of the document.
void GerenciaNFe(ui::TComponent *owner, qint64 idNotaFiscal, const QString &telaChamadora);

} // namespace notasentrada

// TF_HistoricoAlteracaoNFEntrada ("Histórico de alterações Efetuadas..."):
// the invoice's recorded changes, oldest first.
class TF_HistoricoAlteracaoNFEntrada : public TF_Single_Form {
    UI_CLASS(TF_HistoricoAlteracaoNFEntrada, TF_Single_Form)
public:
    explicit TF_HistoricoAlteracaoNFEntrada(ui::TComponent *AOwner);
    ~TF_HistoricoAlteracaoNFEntrada() override;

    double SequencialNota = 0;
    data::TQuery *Q_Historico;
    data::TDataSource *DS_Historico;
    ui::TDBGrid *DBGrid1;

    void FormShow(ui::TObject *Sender) override;
};

// A read-only list of one NF-e's rows (its correction letters, its events).
class TF_DocumentoNFeLista : public TF_Single_Form {
    UI_CLASS(TF_DocumentoNFeLista, TF_Single_Form)
public:
    explicit TF_DocumentoNFeLista(ui::TComponent *AOwner);
    ~TF_DocumentoNFeLista() override;

    data::TQuery *Q_NFe, *Q_Linhas;
    data::TDataSource *DS_Linhas;
    ui::TLabel *lblDocumento;
    ui::TDBGrid *DBGrid1;

protected:
    // Opens the document and its rows; false when the document does not exist.
    bool AbreDocumento(qint64 idNotaFiscal);
};

// TF_CartaCorrecaoEletronica: the correction letters of an authorised NF-e.
class TF_CartaCorrecaoEletronica : public TF_DocumentoNFeLista {
    UI_CLASS(TF_CartaCorrecaoEletronica, TF_DocumentoNFeLista)
public:
    explicit TF_CartaCorrecaoEletronica(ui::TComponent *AOwner);
    // Refuses a document that is not authorised (its message, then a silent
    // abort); otherwise shows its letters and, once closed, sets their count.
    void gerenciarCCE(qint64 id_nota_fiscal, qint16 &qtdeCCe);
};

// TF_Consultar_Eventos_NFe: the stored events of an NF-e, read-only.
class TF_Consultar_Eventos_NFe : public TF_DocumentoNFeLista {
    UI_CLASS(TF_Consultar_Eventos_NFe, TF_DocumentoNFeLista)
public:
    explicit TF_Consultar_Eventos_NFe(ui::TComponent *AOwner);
    void ConsultaEventosNFe(qint64 id_nota_fiscal);
};
