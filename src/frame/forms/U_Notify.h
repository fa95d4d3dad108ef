// Notifications: the library does not send e-mail itself; it writes rows into
// VORNA.NOTIFICACAO (attachments in VORNA.NOTIFICACAO_ANEXO) that a mailer
// outside it sends. TF_Notify composes e-mail notices to a list of entities;
// a routine without a user fills a list of TNotificacoes and calls notificar
// on an instance it never shows.
#pragma once

#include "frame/forms/C_Form5.h"
#include "platform/data/Data.h"

#include <QVariant>

#include <memory>
#include <utility>
#include <vector>

// An ordered list of objects kept under a text, as the module's string lists
// with objects are used (lookups ignore case).
template <class T> class TListaNomeada {
public:
    int Count() const { return int(items_.size()); }
    const QString &Nome(int i) const { return items_.at(size_t(i)).first; }
    const std::shared_ptr<T> &Items(int i) const { return items_.at(size_t(i)).second; }
    int IndexOf(const QString &nome) const {
        for (size_t i = 0; i < items_.size(); ++i)
            if (items_[i].first.compare(nome, Qt::CaseInsensitive) == 0) return int(i);
        return -1;
    }
    std::shared_ptr<T> Find(const QString &nome) const {
        int i = IndexOf(nome);
        return i < 0 ? nullptr : items_[size_t(i)].second;
    }
    void Add(const QString &nome, std::shared_ptr<T> obj) { items_.emplace_back(nome, std::move(obj)); }
    void Delete(int i) { items_.erase(items_.begin() + i); }
    void Clear() { items_.clear(); }

private:
    std::vector<std::pair<QString, std::shared_ptr<T>>> items_;
};

class TTag {
public:
    QVariant variavel;   // the text to replace, e.g. "<LISTA_ANEXO>"
    QVariant valor;
};

class TEntidade {
public:
    QVariant idEntidade;
    TListaNomeada<TTag> ListaTags;
    void adicionarTag(std::shared_ptr<TTag> tag);
    void adicionarTag(const QVariant &variavel, const QVariant &valor);
};

class TAnexo {
public:
    QVariant nomeArquivo;
    QVariant caminhoArquivo;   // full path
    QVariant tamanhoArquivo;   // size as display text
    QVariant idEntidade = 0;   // 0: for every recipient
};

class TNotificacoes {
public:
    TNotificacoes() : Entidade(std::make_shared<TEntidade>()) {}
    QVariant chave, tabela, remetente, destinatario, assunto, mensagem, nome, codigoEmpresa, idProcesso;
    TListaNomeada<TAnexo> ListaAnexos;
    std::shared_ptr<TEntidade> Entidade;
};

using TListaNotificacoes = TListaNomeada<TNotificacoes>;
using TListaEntidades = TListaNomeada<TEntidade>;

class TF_Notify : public TF_Single_Form5 {
    UI_CLASS(TF_Notify, TF_Single_Form5)
public:
    explicit TF_Notify(ui::TComponent *AOwner);
    ~TF_Notify() override;

    double idProcesso = 0;
    double codigoEmpresa = 0;
    QString vTabela;
    TListaNotificacoes listaNotificacoes;
    std::unique_ptr<TListaNomeada<TAnexo>> listaAnexos;
    TListaEntidades ListaEntidades;
    // What the last notificar could not write ("chave - nome: error").
    QStringList falhas;

    ui::TSpeedButton *btnEnviar = nullptr;
    ui::TLabel *lblRemetente = nullptr, *lblAssunto = nullptr, *lblMensagem = nullptr;
    ui::TDBLookupComboBox *cmbRemetente = nullptr;
    data::TQuery *qryRemetente = nullptr;
    data::TDataSource *dsRemetente = nullptr;
    ui::TEdit *edtAssunto = nullptr;
    ui::TSpeedButton *btnLocalizarAssunto = nullptr;
    ui::TMemo *meMensagens = nullptr;
    ui::TcxGrid *grdDestinatario = nullptr;
    ui::TcxGridDBTableView *grdDestinatarioDBTableView1 = nullptr;
    data::TQuery *qryDestinatario = nullptr;
    data::TDataSource *dsDestinatario = nullptr;
    ui::TSpeedButton *btnEmailDestinatario = nullptr, *b_SelecionarTodos = nullptr, *b_DesmarcarTodos = nullptr,
                     *b_InverterSelecao = nullptr;
    ui::TPanel *pnlAnexo = nullptr;
    // The attachments as "name<TAB>size" lines, in the order of listaAnexos.
    ui::TListBox *lvAnexos = nullptr;
    ui::TSpeedButton *btnAnexarArquivo = nullptr, *btnRemoverAnexo = nullptr;
    ui::TOpenDialog *opdCaminhoDocumento = nullptr;
    data::TQuery *qryEntidade = nullptr;

    void gerenciarNotificacoes(double idTipoProcesso, const QString &tabela, const TListaEntidades &ListaEntidade,
                               double vCodigoEmpresa, bool vExibiListaAnexos);
    bool adicionarAnexo(const TAnexo &anexo, const QVariant &idEntidade);
    void removerAnexo(const QString &arquivo);
    // Writes a row per notification (and its attachments); true only when
    // every write succeeded. Failures are shown and kept in `falhas`.
    bool notificar(const TListaNotificacoes &pListaNotificacoes);
    bool validarListaDeEmail(const TListaNotificacoes &pListaNotificacoes);
    void GravaEmailsEntidade(const TListaNotificacoes &pListaNotificacoes);
    void alimentarGridDestinatario(const TListaEntidades &ListaEntidade);
    void alimentarListaNotificacoes();

    static QString getTamanhoArquivoFormatado(const QString &Caminho);
    static QString FormataTamanhoArquivo(qint64 bytes);
    static qint64 TamanhoArquivoBytes(const QString &arquivo);
    static QString SubstituiVariavelMensagem(const TListaNomeada<TTag> &ListaTags, const QString &mensagemOriginal);
    static bool ValidaEnderecoEmail(const QString &Endereco);
    // The e-mail kind a process works with: "FI" (1), "CP" (2), none otherwise.
    static QString TipoEmailProcesso(double idProcesso);

    void FormCreate(ui::TObject *Sender) override;
    void FormShow(ui::TObject *Sender) override;
    void FormDestroy(ui::TObject *Sender) override;
    void btnEnviarClick(ui::TObject *Sender);
    void btnLocalizarAssuntoClick(ui::TObject *Sender);
    void btnEmailDestinatarioClick(ui::TObject *Sender);
    void btnAnexarArquivoClick(ui::TObject *Sender);
    void btnRemoverAnexoClick(ui::TObject *Sender);
    void lvAnexosDblClick(ui::TObject *Sender);
    void b_SelecionarTodosClick(ui::TObject *Sender);
    void b_DesmarcarTodosClick(ui::TObject *Sender);
    void b_InverterSelecaoClick(ui::TObject *Sender);

private:
    void marcaTodos(int como);   // 1 check, 0 uncheck, -1 invert
    void mostraAnexos();
    std::vector<std::unique_ptr<data::TQuery>> queries_;
    std::vector<std::unique_ptr<data::TDataSource>> sources_;
};

extern TF_Notify *F_Notify;
