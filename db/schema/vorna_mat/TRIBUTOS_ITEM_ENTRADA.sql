-- The tax-page columns of an incoming item: the DIFAL split, the relief's
-- reason and adjustment code, the ISS and relief release boxes, the DIEF ST
-- operation and the IVA return's boxes; the CFOP's nature type, name and DIEF
-- operations; the freight flag of the invoice; the tax notes of a CFOP and
-- the relief adjustment codes of a state and category.
ALTER TABLE vorna_mat.item_entrada
  ADD COLUMN IF NOT EXISTS forma_calculo_difal varchar(1),
  ADD COLUMN IF NOT EXISTS difal_base_icms_destino numeric(15,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS difal_aliquota_icms_destino numeric(9,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS difal_aliquota_reducao_destino numeric(9,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS difal_percentual_partilha numeric(9,4),
  ADD COLUMN IF NOT EXISTS difal_aliquota_interestadual numeric(9,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS difal_valor_icms_inicio numeric(15,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS difal_valor_icms_destino numeric(15,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS difal_percentual_pobreza numeric(9,4),
  ADD COLUMN IF NOT EXISTS libera_valor_desoneracao numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS liberado_valor_iss numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS motivo_desoneracao_icms numeric(2),
  ADD COLUMN IF NOT EXISTS cod_ajuste_icms_desonerado varchar(10),
  ADD COLUMN IF NOT EXISTS possui_resolucao_icms_sefaz numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS operacao_st_dief numeric(2),
  ADD COLUMN IF NOT EXISTS iva_inciso varchar(20),
  ADD COLUMN IF NOT EXISTS iva_caixa varchar(20);
ALTER TABLE vorna_mat.natureza_operacao
  ADD COLUMN IF NOT EXISTS nome varchar(200) GENERATED ALWAYS AS (descricao) STORED,
  ADD COLUMN IF NOT EXISTS tipo_natureza varchar(2),
  ADD COLUMN IF NOT EXISTS operacao_st_dief numeric(2),
  ADD COLUMN IF NOT EXISTS operacao_st_dief_sem numeric(2);
ALTER TABLE vorna_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS eh_frete numeric(1) DEFAULT 0;
CREATE TABLE IF NOT EXISTS vorna_mat.observacao_imposto (
  id_observacao_imposto         numeric(10)  PRIMARY KEY,
  sequencial_natureza_operacao  numeric(7,3) NOT NULL,
  codigo_tipo_imposto           numeric(2)   NOT NULL,
  codigo_empresa                numeric(4),
  observacao                    varchar(200)
);
CREATE TABLE IF NOT EXISTS vorna_mat.categoria_ajustes_efd (
  id_categoria_ajustes_efd     numeric(10) PRIMARY KEY,
  uf                           varchar(2)  NOT NULL,
  sequencial_categoria_entrada numeric(10) NOT NULL,
  finalidade                   varchar(2)  NOT NULL,
  codigo_ajuste                varchar(10) NOT NULL
);
