-- Carriers: the carrier kind of an entity. The copied data of the entity
-- (name, address, documents, phones) are refreshed by the entity's save; the
-- rest is the carrier record: vehicle, manager, purchase and sales freight,
-- subcontracting, CT-e and MDF-e issue, trip monitoring and the freight card.
CREATE TABLE vorna_ven.transportadora (
  sequencial_transportadora numeric(10)  PRIMARY KEY,
  id_entidade               numeric(10)  REFERENCES vorna_ven.entidade,
  razao_social              varchar(100),
  endereco                  varchar(100),
  numero                    varchar(10),
  bairro                    varchar(60),
  cidade                    varchar(60),
  cep                       varchar(9),
  uf                        varchar(2),
  cgc                       varchar(30),
  inscricao_estadual        varchar(20),
  telefone                  varchar(20),
  fax                       varchar(20),
  placa_veiculo             varchar(10),
  uf_placa                  varchar(2),
  capacidade_carga          numeric(15,3) DEFAULT 0,
  capacidade_m3             numeric(15,3) DEFAULT 0,
  id_entidade_gerente       numeric(10),
  codigo_conta_contabil     numeric(10),
  -- purchase freight
  id_calculo_frete_compra   numeric(10),
  gera_ctrc                 numeric(1)   DEFAULT 0,
  especie                   varchar(5),
  serie                     varchar(5),
  sequencial_categoria_entrada numeric(10),
  natureza_operacao_de      numeric(7,3),
  natureza_operacao_fe      numeric(7,3),
  -- sales freight
  id_calculo_frete          numeric(10),
  aceita_obs_subcontrato    numeric(1)   DEFAULT 1,
  descontar_taxa_monitoramento numeric(1) DEFAULT 0,
  taxa_monitoramento        numeric(15,2) DEFAULT 0,
  forma_desconto            varchar(1)   DEFAULT 'R',
  tipo_comestivel           numeric(1)   DEFAULT 0,
  tipo_nao_comestivel       numeric(1)   DEFAULT 0,
  enviar_email_transportadora numeric(1) DEFAULT 0,
  id_auto_texto             numeric(10),
  -- subcontracting and its payable titles
  subcontratado             numeric(1)   DEFAULT 0,
  tipo_subcontratacao       varchar(2)   CHECK (tipo_subcontratacao IN ('CC', 'CF', 'CI', 'CA')),
  empresa_local_pagar       numeric(4),
  especie_titulo_pagar      numeric(6),
  codigo_empenho_pagar      numeric(10),
  -- CT-e
  gerar_conhecimento_transporte numeric(1) DEFAULT 0,
  serie_transporte          varchar(3),
  utiliza_serie_tran_fora_estado numeric(1) DEFAULT 0,
  serie_transporte_fora_estado varchar(3),
  situacao_tributaria_pis_cofins varchar(3),
  aliquota_pis              numeric(7,4),
  aliquota_cofins           numeric(7,4),
  rntrc                     varchar(8),
  rntrc_data_validade       date,
  rntrc_situacao            varchar(30),
  -- MDF-e
  mdfe_gerar                numeric(1)   DEFAULT 0,
  mdfe_serie                varchar(3),
  tipo_emitente             numeric(1)   CHECK (tipo_emitente IN (1, 2)),
  sequencial_categoria_pedido numeric(10),
  gera_mdfe_automatico      numeric(1)   DEFAULT 0,
  tipo_transportador        varchar(3)   DEFAULT 'NS',
  utiliza_sistema_monitoramento numeric(1) DEFAULT 0,
  -- freight-payment card and its holder
  codigo_banco              numeric(5),
  numero_cartao             varchar(30),
  tipo_cartao               numeric(5),
  numero_controle           varchar(30),
  portador_nome             varchar(100),
  operadora_celular         numeric(5),
  tipo_propriedade          numeric(5),
  reside_desde              date,
  portador_cpf              varchar(20),
  portador_rg               varchar(20),
  portador_data_nascimento  date,
  status                    varchar(200)
);
CREATE UNIQUE INDEX transportadora_entidade ON vorna_ven.transportadora (id_entidade);
CREATE TRIGGER transportadora_parametro_log AFTER INSERT OR UPDATE OR DELETE ON vorna_ven.transportadora
  FOR EACH ROW EXECUTE FUNCTION vorna.registra_parametro_log('sequencial_transportadora', 'id_entidade');

-- The carrier record's settings: subcontracting rules by person kind and the
-- default payable company, title kind and commitment per subcontracting type.
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS cte_valida_cad_subcontratado numeric(1) DEFAULT 0;
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS cte_codigo_empenho_ciot numeric(10);
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS cte_codigo_empenho_cf numeric(10);
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS cte_especie_titulo_ciot numeric(6);
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS cte_empresa_titulo_ciot numeric(4);
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS cte_especie_titulo_cf numeric(6);
ALTER TABLE vorna.config_vorna ADD COLUMN IF NOT EXISTS cte_empresa_titulo_cf numeric(4);
-- Order categories allowed on an MDF-e; the notification templates' names.
ALTER TABLE vorna_ven.categoria_pedido ADD COLUMN IF NOT EXISTS manifesto_eletronico numeric(1) DEFAULT 0;
ALTER TABLE vorna.auto_texto ADD COLUMN IF NOT EXISTS nome varchar(100);
-- Whether a commission kind generates a title (the purchase freight's CTRC needs a debit that does).
ALTER TABLE vorna_fin.especie_comissao ADD COLUMN IF NOT EXISTS gerar_titulo numeric(1) DEFAULT 0;
