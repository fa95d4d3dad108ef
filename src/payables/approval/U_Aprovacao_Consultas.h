// Read-only views the approval desk opens on one record of another
// subsystem (payable title, bank movement, receivable title, incoming
// invoice): the record's columns, nothing editable. They stand where those
// subsystems' own screens, opened in consult mode, will be called.
#pragma once

#include "frame/forms/C_Form.h"
#include "platform/data/Data.h"

#include <functional>
#include <memory>
#include <vector>

// A window over one query: a read-only grid of its rows.
class TF_Aprovacao_Consulta : public TF_Single_Form {
    UI_CLASS(TF_Aprovacao_Consulta, TF_Single_Form)
public:
    TF_Aprovacao_Consulta(ui::TComponent *AOwner, const QString &Caption, const QString &SQL);
    ~TF_Aprovacao_Consulta() override;

    data::TQuery *Q_Registro = nullptr;
    data::TDataSource *DS_Registro = nullptr;
    ui::TDBGrid *DBGrid1 = nullptr;

private:
    std::unique_ptr<data::TQuery> query_;
    std::unique_ptr<data::TDataSource> source_;
};

namespace aprovacao {

// The queries and data sources a screen owns, by their design names.
class Componentes {
public:
    ~Componentes();
    data::TQuery *Query(const char *nome, const QString &sql);
    data::TDataSource *Fonte(const char *nome, data::TDataSet *ds);

private:
    std::vector<std::unique_ptr<data::TQuery>> queries_;
    std::vector<std::unique_ptr<data::TDataSource>> sources_;
};

// Opens the record and shows it modally; the window is freed afterwards
// (also when opening fails).
void ConsultaTituloPagar(ui::TComponent *Owner, qint64 Chave);
void ConsultaMovimentoBancario(ui::TComponent *Owner, qint64 Chave);
void ConsultaTituloReceber(ui::TComponent *Owner, qint64 Chave);
void ConsultaNotaEntrada(ui::TComponent *Owner, qint64 Chave);
// The sales order's items (in place of the returns order entry).
void ConsultaPedido(ui::TComponent *Owner, qint64 Chave);
// The supplier's record: the entity register's supplier screen, read-only,
// when that register is linked in and the supplier has its entity; else the
// plain record.
void ConsultaFornecedor(ui::TComponent *Owner, qint64 Chave);
// The entity register offers its supplier screen here; the opener answers
// false when it cannot show the supplier.
using AbreFornecedor = std::function<bool(ui::TComponent *Owner, qint64 Chave)>;
bool RegistraConsultaFornecedor(AbreFornecedor abre);
// The bank movements' register offers its movement detail, read-only, the
// same way; the plain record stays for a movement it cannot show.
using AbreMovimento = std::function<bool(ui::TComponent *Owner, qint64 Chave)>;
bool RegistraConsultaMovimento(AbreMovimento abre);
// The receivables offer their title record, read-only, the same way.
using AbreTituloReceber = std::function<bool(ui::TComponent *Owner, qint64 Chave)>;
bool RegistraConsultaTituloReceber(AbreTituloReceber abre);
// The incoming invoices offer their list and invoice editor, read-only, the
// same way.
using AbreNotaEntrada = std::function<bool(ui::TComponent *Owner, qint64 Chave)>;
bool RegistraConsultaNotaEntrada(AbreNotaEntrada abre);

} // namespace aprovacao
