// TF_Titulo_Receber_Novo_Detalhe_Boleto: "Impressão Boleto", the issue of one
// receivable title's slip: base date, value printed (original, open or
// updated) and a justification; the slip is built, stored and previewed or
// printed by the slip run, a slip already issued in this dialog is shown or
// printed again. Inside the list's batch run its errors become the title's
// inconsistencies and the dialog closes by itself.
#pragma once

#include "frame/forms/C_Print_Form5.h"

#include <QDate>
#include <functional>
#include <memory>

class TF_Titulo_Receber_Novo;
class TF_Titulo_Receber_Novo_Detalhe;

namespace receber {

// What the dialog asks of the slip run (tests put a recording one in).
class EmissorBoleto {
public:
    virtual ~EmissorBoleto() = default;
    // The slips of key list 10; Titulo not 0: of that title alone.
    virtual bool GerarBoleto(const QString &Origem, const QString &Operacao, qint64 OpcaoValor, const QDate &DataBase,
                             const QString &Justificativa, bool Imprimir, bool BatchTela, qint64 Titulo) = 0;
    virtual bool ImprimeBoletoGerado(qint64 SequencialTitulo, bool Visualizar, bool BatchTela) = 0;
    virtual bool GerarNotificacaoEnvioBoleto(qint64 SequencialTitulo) = 0;
    // The last run's certification divergence.
    virtual bool DivergenciaHomologacao() const = 0;
};
// The slip run of the slips' subsystem, or what the factory set below makes.
std::unique_ptr<EmissorBoleto> NovoEmissorBoleto();
using FabricaEmissorBoleto = std::function<std::unique_ptr<EmissorBoleto>()>;
// Sets the factory (empty: the slip run); returns the one it replaces.
FabricaEmissorBoleto DefineFabricaEmissorBoleto(FabricaEmissorBoleto fabrica);

} // namespace receber

class TF_Titulo_Receber_Novo_Detalhe_Boleto : public TF_Print_Form5 {
    UI_CLASS(TF_Titulo_Receber_Novo_Detalhe_Boleto, TF_Print_Form5)
public:
    TF_Titulo_Receber_Novo_Detalhe_Boleto(ui::TComponent *AOwner, TF_Titulo_Receber_Novo *Lista);
    ~TF_Titulo_Receber_Novo_Detalhe_Boleto() override;

    TF_Titulo_Receber_Novo *Lista;
    ui::TLabel *lblDataBase, *lblJustificativa;
    ui::TMaskEdit *edtDataBase;
    ui::TMemo *mmJustificativa;
    ui::TRadioGroup *rdgValorDocumento;

    qint64 SequencialTitulo = 0;
    bool NovoBoletoGerado = false;
    bool ImpressaoBoletoPelaTelaTituloReceber = false;
    bool Imprimir = false;
    std::unique_ptr<receber::EmissorBoleto> Emissor;

    // The title whose slip is issued; it alone goes into the run's key list
    // 10, unless the batch under way (TitulosDaRodadaBoleto) holds it there
    // already.
    void setSequencialTitulo(double vSequencialTitulo);
    bool getNovoBoletoGerado() const { return NovoBoletoGerado; }
    // True: the slip carries the title's original value, no base date asked.
    void habilitaOpcaoValorDocumento(bool habilitar);
    // False: base date, value option and justification all closed.
    void HabilitaDesabilitaComponentes(bool habilitar);
    // The base date typed, invalid when empty or unreadable.
    QDate DataBase() const;
    void SetDataBase(const QDate &d);

    void FormShow(ui::TObject *Sender);
    void B_VisualizaClick(ui::TObject *Sender) override;
    void B_ImprimeClick(ui::TObject *Sender) override;
    void B_EnviaClick(ui::TObject *Sender);
    void rdgValorDocumentoClick(ui::TObject *Sender);

private:
    void Emite(bool visualizar);
    // The title's original due date.
    QDate VencimentoOriginal() const;
    void AbreData(bool aberta);
    // The run's divergence flag of the record, once set kept for the run.
    void NotaDivergencia(TF_Titulo_Receber_Novo_Detalhe &registro);
    // A base date and a justification of ten characters; false after the warning.
    bool ConfereDataJustificativa(const QString &avisoJustificativa);
};

extern TF_Titulo_Receber_Novo_Detalhe_Boleto *F_Titulo_Receber_Novo_Detalhe_Boleto;
