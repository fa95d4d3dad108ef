// The CNAB 240 writing frame shared by Banco Real, Bradesco 240 and the
// generic CNAB 240 layout: file header, one lote per purpose/modality pair
// of the batch, the items' segments, lote and file trailers.
#pragma once

#include "bankfiles/remittance/Cnab240Registros.h"
#include "bankfiles/remittance/ExecucaoRemessa.h"

#include <initializer_list>

namespace remessa {

class GeradorCnab240 : public GeradorRemessa {
public:
    GeradorCnab240(cnab240::Membro membro, TF_Enviar_Pagamento_Banco &FormEnvio,
                   TF_Enviar_Pagamento_Banco_Senha &Dialogo);

protected:
    // The lote walk: file header, per lote (a modality/purpose pair of the
    // items, numbered in that order) its header, its items (the rows of
    // Q_Arquivo the checks read, in their order) and its trailer, then the
    // file trailer. A bank whose records differ from the three members
    // overrides the record hooks below.
    void GravaArquivo(GravadorRemessa &gravador) override;

    virtual QString RegistroHeaderArquivo(const cnab240::Contexto &ctx);
    virtual QString RegistroHeaderLote(const cnab240::Contexto &ctx, const Campos &lote);
    virtual void IniciaLote(const Campos &) {}
    // The records of one item; seq as cnab240::RegistrosDoItem keeps it. The
    // item's share of the lote trailer goes into somaLote and its amount to
    // pay into valorGerado, both in cents.
    virtual QStringList RegistrosItem(const cnab240::Contexto &ctx, const Campos &lote, const Campos &item,
                                      int &seq, qint64 &somaLote, qint64 &valorGerado);
    virtual QString RegistroTrailerLote(const cnab240::Contexto &ctx, const Campos &lote, qint64 qtdeRegistros,
                                        qint64 soma);
    virtual QString RegistroTrailerArquivo(const cnab240::Contexto &ctx, const QVariant &qtdeLotes,
                                           qint64 qtdeRegistros);
    // Whether a lote always takes its items by purpose and modality (Banco
    // Real, Itaú), or by modality and the purpose or its absence.
    virtual bool FinalidadeSempreNoFiltro() const { return membro_ == cnab240::Membro::Real; }

    // The item's modality as two digits.
    static QString Modalidade(const Campos &item);
    static bool Em(const QString &modalidade, std::initializer_list<const char *> lista);

    // Item checks shared by the members (numbered as the members order them).
    void CodigoBancoFornecedor(const Campos &item, std::initializer_list<const char *> modalidades);
    void AgenciaDigitoContaDigito(const Campos &item, std::initializer_list<const char *> modalidades);
    void AgenciaDigito(const Campos &item);
    void CarteiraBradesco(const Campos &item);
    // Slips: bar-code data present (31) and, with a document value, the
    // rebuilt bar code passing its own check digit (30 and 31).
    void CodigoBarras(const Campos &item);
    void ConfereCodigoBarras(const Campos &item);
    // An item of a modality written as segment O: the bill's or tribute's
    // code the segment carries passes its own check digits.
    void ConfereSegmentoO(const Campos &item, const QString &codigo);
    // Title items of the banks that name the service type and the typeable
    // line (Itaú, Santander): modality, service type, bills' typeable line.
    void ServicoELinhaDigitavel(const Campos &item);
    void VerificaFatorVencimento(const Campos &item);
    void NumeroTitulo(const Campos &item);
    // The item must reach the file: a modality with segments in this layout
    // and a purpose (the lotes are the purpose/modality pairs).
    void VerificaGravavel(const Campos &item, bool finalidade = true);
    // Segments a modality gets in this layout (empty: none).
    virtual QStringList Segmentos(const QString &modalidade, const Campos &item) const;

    cnab240::Membro membro_;
};

} // namespace remessa
