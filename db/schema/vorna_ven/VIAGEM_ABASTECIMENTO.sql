-- A trip's issuer and vehicle, its drivers (the first is the one of the lowest
-- row) and its fuel supply orders: the filling station (supplier), the
-- manager who authorises it, a full tank (COMPLETAR_TANQUE 1) or a quantity
-- in litres; an order is void once cancelled (date or user) and spent once an
-- incoming invoice names it. The vehicle's fuel is a material.
ALTER TABLE vorna_fis.cte_viagem
  ADD COLUMN IF NOT EXISTS id_entidade_emitente numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_equipamento   numeric(10);
CREATE TABLE IF NOT EXISTS vorna_fis.cte_viagem_motorista (
  id_cte_viagem_motorista numeric(12) PRIMARY KEY,
  id_cte_viagem           numeric(12) NOT NULL,
  codigo_funcionario      numeric(10) NOT NULL
);
CREATE INDEX IF NOT EXISTS cte_viagem_motorista_viagem ON vorna_fis.cte_viagem_motorista (id_cte_viagem);
ALTER TABLE vorna_fro.equipamento ADD COLUMN IF NOT EXISTS codigo_material_combustivel numeric(10);
CREATE TABLE IF NOT EXISTS vorna_fis.cte_viagem_abastecimento (
  id_cte_viagem_abastecimento numeric(12) PRIMARY KEY,
  id_cte_viagem               numeric(12) NOT NULL,
  codigo_ordem_abastecimento  numeric(10) NOT NULL,
  codigo_fornecedor           numeric(10),
  id_entidade_gerente         numeric(10),
  completar_tanque            numeric(1)  DEFAULT 0,
  quantidade                  numeric(15,3),
  data_cancelamento           timestamp(0),
  usuario_cancelamento        varchar(30),
  sequencial_nota_entrada     numeric(12)
);
CREATE INDEX IF NOT EXISTS cte_viagem_abastecimento_viagem ON vorna_fis.cte_viagem_abastecimento (id_cte_viagem);

-- The receivable titles a CT-e's freight is billed in.
CREATE TABLE IF NOT EXISTS vorna_fis.cte_titulo_receber (
  id_cte                    numeric(12) NOT NULL,
  sequencial_titulo_receber numeric(12) NOT NULL,
  PRIMARY KEY (id_cte, sequencial_titulo_receber)
);

-- The item types of the EFD books; a material names its type by code.
CREATE TABLE IF NOT EXISTS vorna_fis.tipo_item_efd (
  codigo    varchar(2) PRIMARY KEY,
  descricao varchar(60) NOT NULL
);
INSERT INTO vorna_fis.tipo_item_efd (codigo, descricao) VALUES
  ('00', 'Mercadoria para Revenda'), ('01', 'Matéria-prima'), ('02', 'Embalagem'),
  ('03', 'Produto em Processo'), ('04', 'Produto Acabado'), ('05', 'Subproduto'),
  ('06', 'Produto Intermediário'), ('07', 'Material de Uso e Consumo'), ('08', 'Ativo Imobilizado'),
  ('09', 'Serviços'), ('10', 'Outros insumos'), ('99', 'Outras')
ON CONFLICT (codigo) DO NOTHING;

-- The product an entry batch put into stock.
ALTER TABLE vorna_pcp.lote_entrada ADD COLUMN IF NOT EXISTS codigo_produto numeric(10);
