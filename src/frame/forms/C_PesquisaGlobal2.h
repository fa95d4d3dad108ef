// TF_PesquisaGlobal2: lookup dialog over an inner query, with a search field,
// operator and case; the search goes between the filter and sort markers.
#pragma once

#include "frame/forms/C_PesquisaSql.h"
#include "platform/ui/Ui.h"

#include <functional>
#include <memory>

enum pgStyle { pgSingle, pgWordSearch };

// What the three newer lookup dialogs share.
class TPesquisaBase : public ui::TForm {
public:
    TPesquisaBase(ui::TComponent *AOwner, const QStringList &operadores, const QString &captionBusca);
    ~TPesquisaBase() override;

    std::unique_ptr<data::TQuery> Query;
    std::unique_ptr<data::TDataSource> DataSource1;

    ui::TPanel *Panel_ToolBar = nullptr;
    ui::TSpeedButton *B_OK = nullptr, *B_Cancela = nullptr;
    ui::TPanel *Panel_Pesquisa = nullptr;
    ui::TComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr;
    ui::TEdit *Word_Search = nullptr;
    ui::TSpeedButton *B_Pesquisa = nullptr; // B_Localiza in the newer dialogs
    ui::TRadioButton *RadioMaiuscula = nullptr, *RadioMinuscula = nullptr, *RadioIdentico = nullptr;
    ui::TDBGrid *DBGrid1 = nullptr;
    ui::TPopupMenu *PopupMenu1 = nullptr, *PopupMenu2 = nullptr;
    ui::TMenuItem *Pesquisar1 = nullptr, *OK1 = nullptr, *Cancela1 = nullptr, *Localizar1 = nullptr;

    // The comparison after the search column.
    pesquisa::PredicadoLigado Predicado(const QString &operador, const QString &valor,
                                        const QString &parametro) const {
        return pesquisa::Predicado(operador, valor, parametro);
    }
    // Title click: sorts by the column (marker lines).
    virtual void DBGrid1TitleClick(ui::TColumn *Column);

protected:
    // Puts the search criterion between the markers and reopens the query;
    // false when no search field is chosen.
    bool Pesquisa(const QString &linhaExtra = {});
    // Fills ComboBox1 with the query's columns (kept by position).
    void PreencheCampos(const QStringList &semEstes = {});
    pesquisa::Caixa CaixaEscolhida() const;
    // The search panel, its button and menu item shown (or hidden).
    void MostraBusca(bool mostra);
    // The search button as the newer dialogs' B_Localiza: with its hint, on
    // only while there is a word to look for.
    ui::TSpeedButton *PreparaLocaliza();
    // Opens the query with `sql`, lets `prepara` set the dialog up and shows
    // it; on OK the value of column ResultField (1-based) of the chosen row,
    // else null. The query is closed afterwards, also on error. `valores`
    // are bound to the statement's parameters of those names (and stay bound
    // while the user searches).
    QVariant AbreEEscolhe(const QStringList &sql, int ResultField, const std::function<void()> &prepara,
                          const QList<QPair<QString, QVariant>> &valores = {});
    // Column names in ComboBox1's order: the search field is taken from here
    // by the combo's index, never from the combo's text.
    QStringList campos_;
    QStringList operadores_;
};

class TF_PesquisaGlobal2 : public TPesquisaBase {
    UI_CLASS(TF_PesquisaGlobal2, ui::TForm)
public:
    explicit TF_PesquisaGlobal2(ui::TComponent *AOwner);

    QVariant Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style);

    virtual void FormShow(ui::TObject *Sender);
    virtual void B_PesquisaClick(ui::TObject *Sender);
};

extern TF_PesquisaGlobal2 *F_PesquisaGlobal2;
